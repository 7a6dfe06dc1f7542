package com.veltrano.sample;

import com.veltrano.qelmap.QELMapSurface;
import java.awt.Dimension;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.Image;
import java.awt.RenderingHints;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.awt.event.MouseWheelEvent;
import javax.swing.JComponent;

/** Shows the phone's screen. The mouse is a finger, and its wheel a pinch. */
@SuppressWarnings("serial")
final class MapPanel extends JComponent {
    private static final double ZOOM_PER_NOTCH = 1.2;

    private final Phone phone;
    private Image frame;

    MapPanel(Phone phone) {
        this.phone = phone;
        setPreferredSize(new Dimension(Phone.WIDTH, Phone.HEIGHT));
        var finger = new Finger();
        addMouseListener(finger);
        addMouseMotionListener(finger);
        addMouseWheelListener(finger);
    }

    void showLastFrame() {
        frame = phone.picture();
        repaint();
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        ((Graphics2D) graphics).setRenderingHint(
                RenderingHints.KEY_INTERPOLATION, RenderingHints.VALUE_INTERPOLATION_BILINEAR);
        graphics.drawImage(frame, 0, 0, Phone.WIDTH, Phone.HEIGHT, null);
    }

    private final class Finger extends MouseAdapter {
        @Override
        public void mousePressed(MouseEvent at) { phone.touch(QELMapSurface.TOUCH_BEGAN, at.getX(), at.getY()); }

        @Override
        public void mouseDragged(MouseEvent at) { phone.touch(QELMapSurface.TOUCH_MOVED, at.getX(), at.getY()); }

        @Override
        public void mouseReleased(MouseEvent at) { phone.touch(QELMapSurface.TOUCH_ENDED, at.getX(), at.getY()); }

        @Override
        public void mouseWheelMoved(MouseWheelEvent at) {
            phone.pinch(at.getX(), at.getY(), (float) Math.pow(ZOOM_PER_NOTCH, -at.getPreciseWheelRotation()));
        }
    }
}
